// A see-through mesh in its own vertex colours: shafts of light, barriers, markings on the floor.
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
    oColor = Blended(1.0);
}
