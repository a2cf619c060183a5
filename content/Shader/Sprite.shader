// A picture in the world, such as the icon of a dropped item.
transparent
two-sided
vector _Color 1 1 1 1
texture _MainTex

#vertex
#include View
#include UnlitVertex

#fragment
varying vec2 vUV;
varying vec4 vColor;

void main() {
    oColor = texture(_MainTex, vUV) * vec4(vColor.rgb * vColor.a, vColor.a);
}
