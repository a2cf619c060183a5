// A round blot or a ring, drawn without a texture.
transparent
two-sided
vector _Color 1 1 1 1
float _Glow 1
// The share of the radius over which it fades, and the share that is left empty in the middle.
float _Softness 1
float _Hole 0
// 0 is round, 1 a diamond, 2 a four-pointed star.
float _Points 0

#vertex
#include View
#include UnlitVertex

#fragment
#include View
#include Particle

void main() {
    vec2 offset = abs(vUV * 2.0 - 1.0);
    float radius = sqrt(dot(offset, offset) + _Points * _Points * 2.0 * offset.x * offset.y);
    float inward = _Hole > 0.0 ? 1.0 - abs(2.0 * radius - 1.0 - _Hole) / (1.0 - _Hole) : 1.0 - radius;
    float cover = clamp(inward / max(_Softness, 0.01), 0.0, 1.0);
    oColor = Blended(cover * cover * (2.0 - cover));
}
