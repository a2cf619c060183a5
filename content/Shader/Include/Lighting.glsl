// The fragment stage of lit shaders. Every line here is paid for by every pixel.
uniform vec4 uLightPositions[LIGHTS]; // w: 1 / range squared.
uniform vec4 uLightColors[LIGHTS];
uniform highp sampler2DShadow uSceneryShadowMap;
uniform highp sampler2DShadow uMovingShadowMap;
varying vec3 vWorld;
varying vec3 vNormal;
varying vec3 vColor;

// 1 where the map sees this point. Looking it up a little above the surface keeps a face from shading itself.
float Unshadowed(highp sampler2DShadow map, mat4 toMap, vec2 texel) {
    vec3 place = (toMap * vec4(vWorld + (vNormal + uSunDirection.xyz) * (1.2 * texel.y), 1.0)).xyz;
#if SHADOWS >= 3
    vec3 a = vec3(0.8, 0.3, 0.0) * texel.x;
    vec3 b = vec3(-0.3, 0.8, 0.0) * texel.x;
    return 0.25 * (texture(map, place + a) + texture(map, place - a) + texture(map, place + b) + texture(map, place - b));
#else
    return texture(map, place);
#endif
}

float OutOfSceneryShadow() {
#if SHADOWS >= 2
    return Unshadowed(uSceneryShadowMap, uSceneryShadow, uShadowTexels.xy);
#else
    return 1.0;
#endif
}

float OutOfMovingShadow() {
#if SHADOWS >= 1
    return Unshadowed(uMovingShadowMap, uMovingShadow, uShadowTexels.zw);
#else
    return 1.0;
#endif
}

vec3 Lamplight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = uLightPositions[i].xyz - vWorld;
        float squared = dot(toLight, toLight) + 0.01;
        float reach = max(1.0 - squared * uLightPositions[i].w, 0.0);
        // The light wraps a little, so that the wall behind a torch glows too.
        float facing = max(dot(vNormal, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        sum += uLightColors[i].rgb * (reach * reach * reach * facing);
    }
    return sum;
}

// All light on this point. On floors a moving shadow dims the other lights too, or an actor by a torch would float.
vec3 Light(float outOfMovingShadow) {
    float sunlit = mix(1.0, min(OutOfSceneryShadow(), outOfMovingShadow), uSunDirection.w);
    vec3 sun = uSunColor.rgb * (max(dot(vNormal, uSunDirection.xyz), 0.0) * sunlit);
    vec3 ambient = mix(uGroundColor.rgb, uSkyColor.rgb, vNormal.y * 0.5 + 0.5);
    float dimmed = 0.55 * uSunDirection.w * (1.0 - outOfMovingShadow) * max(vNormal.y, 0.0);
    return sun + (ambient + Lamplight()) * (1.0 - dimmed);
}

vec3 Linear(vec3 color) {
    return color * color;
}

// Back to sRGB, on a curve that is straight in the darks and never quite reaches white.
vec3 ToneMapped(vec3 light) {
    return sqrt(light * inversesqrt(1.0 + light * light));
}
