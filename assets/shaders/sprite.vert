#version 300 es
// Every world and interface drawable: positions in world (or canvas) units, premultiplied colours.
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
