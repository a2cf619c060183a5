// The ribbon behind a blade: faint at the hilt (v = 0) and brightest just inside the tip.
transparent
two-sided
vector _Color 1 1 1 1
float _Glow 1

#vertex
#include View
#include UnlitVertex

#fragment
#include View
#include Particle

void main() {
    oColor = Blended(vUV.y * vUV.y * clamp((1.0 - vUV.y) * 16.0, 0.0, 1.0));
}
