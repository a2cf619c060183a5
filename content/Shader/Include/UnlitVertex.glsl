uniform mat4 uModel;
varying vec3 vWorld;
varying vec2 vUV;
varying vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUV = aUV;
    vColor = aColor * _Color;
    gl_Position = uViewProjection * world;
}
