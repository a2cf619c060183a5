// What is the same for every draw of a pass. The layout is that of Gl::ViewUniforms.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uSceneryShadow;  // From the world to each shadow map.
    mat4 uMovingShadow;
    vec4 uShadowTexels;   // A texel in the map and in the world: xy of the scenery's, zw of the moving one.
    vec4 uCameraPosition; // w: game time in seconds.
    vec4 uCameraForward;  // As a plane, whose distance is the depth.
    vec4 uDepthRange;     // Near, far, and 1 for an orthographic camera.
    vec4 uViewport;       // xy: one over the size in pixels.
    vec4 uSunDirection;   // Towards the light. w: shadow strength.
    vec4 uSunColor;       // Light colours are linear.
    vec4 uSkyColor;
    vec4 uGroundColor;
    vec4 uFogColor;       // Fog colours are sRGB. a: greatest density.
    vec4 uHeightFogColor;
    vec4 uFogRamps;       // Factor and offset: xy for the depth, zw for the height.
};

float Time() {
    return uCameraPosition.w;
}

float DepthOf(vec3 world) {
    return dot(uCameraForward, vec4(world, 1.0));
}

// x: fog by depth. y: fog by height, which thickens quickly at first.
vec2 FogAt(vec3 world) {
    vec2 ramp = clamp(vec2(DepthOf(world), world.y) * uFogRamps.xz + uFogRamps.yw, 0.0, 1.0);
    return vec2(ramp.x * uFogColor.a, ramp.y * (2.0 - ramp.y) * uHeightFogColor.a);
}

vec3 Fogged(vec3 color, vec3 world) {
    vec2 fog = FogAt(world);
    return mix(mix(color, uHeightFogColor.rgb, fog.y), uFogColor.rgb, fog.x);
}
