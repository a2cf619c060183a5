uniform mat4 uModel;
uniform mat4 uNormalMatrix;
varying vec3 vWorld;
varying vec3 vNormal;
varying vec3 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(uNormalMatrix) * aNormal);
    vColor = aColor.rgb;
    gl_Position = uViewProjection * world;
}
