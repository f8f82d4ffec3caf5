// The game's output as lines of coloured text, read from the same bytes its terminal is sent,
// and those lines as a reader takes them: paragraphs, lines kept as drawn, the title in words.
// The reading view and the live region both show the story from here.

// The bytes the game sends: text, line feeds, colours (SGR), clears, and the column moves and
// erases of the word prompt's redraw.
const escape = '\x1b';
const defaultFg = 7, defaultBg = 0;

export class Story {
  constructor() {
    this.lines = [];  // every finished line of the session: { cells, screen, prompt }
    this.screen = 0;  // how many clears so far; each line knows the screen it was drawn on
    this.open = [];   // the cells of the line being written
    this.column = 0;
    this.prompt = -1;  // at a word prompt, where the typed word starts in the open line
    this.fg = defaultFg;
    this.bg = defaultBg;
    this.partial = '';  // an escape sequence cut off at the end of a write
    this.decoder = new TextDecoder();
    this.listeners = [];
  }

  // Calls `listener()` after every write.
  onChange(listener) {
    this.listeners.push(listener);
  }

  write(bytes) {
    let text = this.partial + this.decoder.decode(bytes, { stream: true });
    this.partial = '';
    for (let i = 0; i < text.length;) {
      const c = text[i];
      if (c === escape) {
        const match = /^\x1b\[([0-9;?]*)([A-Za-z])/.exec(text.slice(i, i + 32));
        if (!match) {
          // Wait for the rest of a sequence still on its way; drop one that never ends.
          if (text.length - i < 32) this.partial = text.slice(i);
          i = text.length - i < 32 ? text.length : i + 1;
          continue;
        }
        this.sequence(match[1], match[2]);
        i += match[0].length;
      } else if (c === '\n') {
        this.endLine();
        i++;
      } else if (c === '\r') {
        this.column = 0;
        i++;
      } else {
        const point = text.codePointAt(i);
        const char = String.fromCodePoint(point);
        if (point >= 0x20) this.open[this.column++] = { char, fg: this.fg, bg: this.bg };
        i += char.length;
      }
    }
    for (const listener of this.listeners) listener();
  }

  sequence(parameters, final) {
    const numbers = parameters.split(';').map(Number);
    if (final === 'm') {
      for (const n of numbers) {
        if (n === 0) [this.fg, this.bg] = [defaultFg, defaultBg];
        else if (n >= 30 && n <= 37) this.fg = n - 30;
        else if (n >= 90 && n <= 97) this.fg = n - 90 + 8;
        else if (n >= 40 && n <= 47) this.bg = n - 40;
        else if (n >= 100 && n <= 107) this.bg = n - 100 + 8;
      }
    } else if (final === 'J') {
      this.open = [];
      this.column = 0;
      this.screen++;
    } else if (final === 'G') {
      this.column = Math.max(0, (numbers[0] || 1) - 1);
    } else if (final === 'K') {
      this.open.length = Math.min(this.open.length, this.column);
    }
  }

  endLine() {
    this.lines.push({ cells: [...this.open].map(cell => cell ?? blank), screen: this.screen, prompt: this.prompt });
    this.open = [];
    this.column = 0;
    this.prompt = -1;
  }

  // The game waits for a word typed after what the open line shows; each key of it is a wait
  // of its own, and the prompt stays where the first one found it.
  promptShown() {
    if (this.prompt < 0) this.prompt = this.open.length;
  }

  // The open line as a finished one would be: what a waiting game has on its last line.
  openLine() {
    return { cells: [...this.open].map(cell => cell ?? blank), screen: this.screen, prompt: this.prompt };
  }
}

const blank = { char: ' ', fg: defaultFg, bg: defaultBg };

export const lineText = line => line.cells.map(cell => cell.char).join('');

// The banner's blocks and any box drawing: pictures of letters, not words.
const drawing = /[\u2500-\u259f]/g;
const isBanner = text => /\u2588/.test(text) && text.replace(drawing, '').trim() === '';
export const bannerWords = 'VANTRELL';
const pausePrompt = 'Press any key to continue . . .';

// Lines as a reader takes them. A paragraph starts at a line with the three-space indent and
// takes the lines after it that start with a letter in its colour; the title's rows of blocks
// are one heading in words; every other line (menus, the fight's status, prompts) is kept as
// drawn. Blocks: { kind: 'paragraph' | 'line' | 'title' | 'gap', cells, prompt }.
export function blocksOf(lines) {
  const blocks = [];
  let paragraph = null;
  for (const line of lines) {
    const text = lineText(line).trimEnd();
    const last = blocks.at(-1);
    if (isBanner(text)) {
      paragraph = null;
      if (last?.kind !== 'title') blocks.push({ kind: 'title', cells: [] });
      continue;
    }
    if (text === '') {
      paragraph = null;
      if (last && last.kind !== 'gap') blocks.push({ kind: 'gap', cells: [] });
      continue;
    }
    const cells = line.cells.slice(0, text.length);
    const joins = paragraph && /^\S/.test(text) && line.prompt < 0 && text !== pausePrompt &&
      cells[0].fg === paragraph.cells.at(-1).fg;
    if (joins) {
      paragraph.cells.push({ ...paragraph.cells.at(-1), char: ' ' }, ...cells);
      continue;
    }
    if (/^ {3}\S/.test(text) && line.prompt < 0) {
      paragraph = { kind: 'paragraph', cells: cells.slice(3) };
      blocks.push(paragraph);
      continue;
    }
    paragraph = null;
    const indent = text.length - text.trimStart().length;
    blocks.push({ kind: 'line', cells: cells.slice(indent), prompt: line.prompt < 0 ? -1 : Math.max(0, line.prompt - indent) });
  }
  return blocks;
}

// A block as words for a screen reader: the title by name, no drawing characters, the runs
// of spaces that align a menu or the fight's status as one space.
export function wordsOf(block) {
  if (block.kind === 'title') return bannerWords;
  const cells = block.prompt >= 0 ? block.cells.slice(0, block.prompt) : block.cells;
  return cells.map(cell => cell.char).join('').replace(drawing, ' ').replace(/\s+/g, ' ').trim();
}
