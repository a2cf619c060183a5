// Characters: a rim lifts them off the floor, and a buff may dye them and make their edges glow.
lit
vector _Color 1 1 1 1
vector _RimColor 0.5 0.56 0.68 1
// The glow's colour, how closely it hugs the outline, and the low point and the speed of its pulse.
vector _Effect 0 0 0 1
float _EffectPow 2
float _EffectMin 0.5
float _EffectTime 0

#vertex
#include View
#include LitVertex

#fragment
#include View
#include Lighting

// A strong dye washes out the colour beneath it; multiplied alone, red on blue would give black.
vec3 Dyed(vec3 color) {
    float strength = 1.0 - min(_Color.r, min(_Color.g, _Color.b));
    float grey = 0.3 + 0.7 * dot(color, vec3(0.3, 0.55, 0.15));
    return mix(color, vec3(grey), 0.8 * strength) * mix(_Color.rgb, vec3(1.0), 0.15);
}

void main() {
    vec3 toEye = mix(normalize(uCameraPosition.xyz - vWorld), -uCameraForward.xyz, uDepthRange.z);
    float edge = clamp(1.0 - dot(vNormal, toEye), 0.001, 1.0);
    vec3 albedo = Linear(Dyed(vColor));

    // Actors take no moving shadows, which would be coarse on their own bodies, and the eye lends them some light.
    vec3 light = albedo * (Light(1.0) + 0.16 * (1.0 - edge));
    light += Linear(_RimColor.rgb) * (albedo + 0.35) * (edge * edge * edge * (vNormal.y * 0.5 + 0.7));

    float pulse = mix(_EffectMin, 1.0, 0.5 + 0.5 * cos(Time() * _EffectTime));
    light += Linear(_Effect.rgb) * (1.4 * pow(edge, _EffectPow) * pulse);
    oColor = vec4(Fogged(ToneMapped(light), vWorld), 1.0);
}
