// Draws shadow casters. Both sides count, since scenery leaves out faces that the camera never sees.
two-sided

#vertex
#include View
uniform mat4 uModel;

void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}

#fragment
void main() {}
