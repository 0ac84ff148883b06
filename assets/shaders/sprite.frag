#version 300 es
// Premultiplied alpha: texture and vertex colour are both premultiplied, blended with (1, 1 - alpha).
precision mediump float;
uniform sampler2D uTexture;
uniform vec2 _Offset;  // scrolls the texture, in uv units (textures that repeat)
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    fragColor = texture(uTexture, vUv + _Offset) * vColor;
}
