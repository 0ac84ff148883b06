#version 300 es
// Light that adds to what is behind it. Premultiplied colour with zero alpha adds under the ordinary
// blend, so additive drawing needs no blend change of its own.
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(c.rgb, 0.0);
}
