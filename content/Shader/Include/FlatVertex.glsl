varying vec2 vUV;
varying vec4 vColor; // Premultiplied.

void main() {
    vUV = aUV;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition.xy, 0.0, 1.0);
}
