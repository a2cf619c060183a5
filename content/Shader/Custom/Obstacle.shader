// Scenery that stands between the camera and the hero. It vanishes altogether at an alpha below _Cutoff.
lit
transparent
vector _Color 1 1 1 0.1
float _Cutoff 0.05

#vertex
#include View
#include LitVertex

#fragment
#include View
#include Lighting

void main() {
    // Against a dark floor a tenth would not show at all, so the alpha is eased upward.
    float alpha = sqrt(_Color.a) * step(_Cutoff, _Color.a);
    oColor = vec4(Fogged(ToneMapped(Linear(vColor * _Color.rgb) * Light(1.0)), vWorld), 1.0) * alpha;
}
