varying vec3 vWorld;
varying vec2 vUV;
varying vec4 vColor;

// The premultiplied colour of something that covers this much of the pixel. At a _Glow of 1 it hides nothing and
// only adds light.
vec4 Blended(float cover) {
    vec2 clear = 1.0 - FogAt(vWorld);
    float alpha = vColor.a * cover * clear.x * clear.y;
    return vec4(vColor.rgb * alpha, alpha * (1.0 - _Glow));
}
