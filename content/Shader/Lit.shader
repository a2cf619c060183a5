// Scenery and props.
lit
vector _Color 1 1 1 1
vector _EmissionColor 0 0 0 1

#vertex
#include View
#include LitVertex

#fragment
#include View
#include Lighting

void main() {
    vec3 light = Linear(vColor * _Color.rgb) * Light(OutOfMovingShadow()) + Linear(_EmissionColor.rgb);
    oColor = vec4(Fogged(ToneMapped(light), vWorld), 1.0);
}
