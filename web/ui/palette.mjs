// The 16 colours of the PC console, in ANSI order, each lightened where it stood too dark on
// black to read (at least 4.5:1), keeping its hue: blue stays blue. The blue lies where both
// it on black and white on it reach 4.5:1, for the title's white blocks on its blue band.
export const theme = {
  foreground: '#aaaaaa', background: '#000000', cursor: '#aaaaaa', cursorAccent: '#000000',
  black: '#000000', red: '#e04040', green: '#00b000', yellow: '#c07820',
  blue: '#4466ff', magenta: '#c040c0', cyan: '#00b0b0', white: '#aaaaaa',
  brightBlack: '#808080', brightRed: '#ff6e6e', brightGreen: '#55ff55', brightYellow: '#ffff55',
  brightBlue: '#8c9cff', brightMagenta: '#ff70ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
};

const ansiOrder = ['black', 'red', 'green', 'yellow', 'blue', 'magenta', 'cyan', 'white'];
export const palette = [...ansiOrder, ...ansiOrder.map(name => 'bright' + name[0].toUpperCase() + name.slice(1))]
  .map(name => theme[name]);

// The same colours for text drawn outside the terminal: classes fg0..fg15 and bg0..bg15. On a
// coloured band the text is white, as the terminal draws it there to keep it readable.
export function paletteRules(scope) {
  const text = palette.map((colour, n) => `${scope} .fg${n} { color: ${colour}; }`);
  const bands = palette.slice(1).map((colour, n) => `${scope} .bg${n + 1} { background: ${colour}; color: #fff; }`);
  return [...text, ...bands].join('\n');
}
