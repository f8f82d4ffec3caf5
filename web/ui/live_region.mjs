// The story for a screen reader: at each wait, what the game wrote since the last one, once,
// as words, into a log that the reader announces politely. The word the player typed is his
// own, and is not read back to him.
import { blocksOf, wordsOf } from './story.mjs';

// Pieces kept in the log; older ones have long been read.
const keptPieces = 200;

export class LiveRegion {
  constructor(story, element) {
    this.story = story;
    this.element = element;
    this.said = 0;             // lines of the story already said
    this.saidOpen = null;      // the open line as far as it was said: { screen, length }
  }

  // The game waits: says what is new.
  speak() {
    const { story } = this;
    const fresh = story.lines.slice(this.said);
    this.said = story.lines.length;
    // A line that was open at the last wait was said that far; a typed word is not said.
    if (fresh.length && this.saidOpen && fresh[0].screen === this.saidOpen.screen) {
      const first = fresh[0];
      if (first.prompt >= 0) fresh.shift();
      else fresh[0] = { ...first, cells: first.cells.slice(this.saidOpen.length) };
    }
    const open = story.openLine();
    const sayable = open.prompt >= 0 ? open.prompt : open.cells.length;
    const sameOpen = fresh.length === 0 && this.saidOpen?.screen === open.screen;
    const openFrom = sameOpen ? this.saidOpen.length : 0;
    // A prompt is a line of its own, never the end of the paragraph above it.
    const cells = open.cells.slice(openFrom, sayable);
    if (cells.length) fresh.push({ ...open, cells, prompt: open.prompt >= 0 ? cells.length : -1 });
    this.saidOpen = { screen: open.screen, length: Math.max(openFrom, sayable) };

    const words = blocksOf(fresh).map(wordsOf).filter(text => text !== '');
    if (words.length === 0) return;
    const piece = document.createElement('div');
    for (const text of words) {
      const p = document.createElement('p');
      p.textContent = text;
      piece.append(p);
    }
    this.element.append(piece);
    while (this.element.childElementCount > keptPieces) this.element.firstElementChild.remove();
  }
}
