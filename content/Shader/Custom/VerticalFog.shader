// A level sheet of drifting mist. With the camera's depth texture it thins out where things rise through it.
transparent
queue 2900
two-sided
vector _Color1 0.05 0.07 0.11 1
vector _Color2 0.14 0.19 0.27 1
float _Alpha 0.5
// The density gained for each unit of depth behind the sheet.
float _DepthFactor 0.3
// The drift of its two layers.
vector _FogAnimationSpeed -1 -1 1 1

#vertex
#include View
uniform mat4 uModel;
varying vec3 vWorld;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}

#fragment
#include View
uniform highp sampler2D uCameraDepth;
varying vec3 vWorld;

// Rounded triangle waves from 0 to 1: near enough to sines, at a fraction of their cost.
vec4 Waves(vec4 phase) {
    vec4 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

float SceneDepth() {
    float stored = texelFetch(uCameraDepth, min(ivec2(gl_FragCoord.xy), textureSize(uCameraDepth, 0) - 1), 0).r;
    float near = uDepthRange.x;
    float far = uDepthRange.y;
    return mix(near * far / mix(far, near, stored), mix(near, far, stored), uDepthRange.z);
}

void main() {
    vec4 place = (vWorld.xzxz + _FogAnimationSpeed * (0.25 * Time())) * vec4(0.047, 0.053, 0.101, 0.089);
    vec4 clouds = Waves(place + 0.3 * Waves(place.wzyx * 0.83) + 0.4 * place.yxwz * vec4(1.0, -1.0, -1.0, 1.0));
    float density = 0.65 * clouds.x * clouds.y + 0.35 * clouds.z * clouds.w;

    float alpha = _Alpha * clamp((SceneDepth() - DepthOf(vWorld)) * _DepthFactor, 0.0, 1.0);
    oColor = vec4(mix(mix(_Color1.rgb, _Color2.rgb, density), uFogColor.rgb, FogAt(vWorld).x), 1.0) * alpha;
}
