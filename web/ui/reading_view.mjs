// The story as reflowed text, for screens too narrow for 80 columns: each screen of the
// session as paragraphs and kept lines in the game's colours, the newest at the bottom and the
// earlier ones above, to scroll back to.
import { blocksOf } from './story.mjs';

// Screens kept above the one on show.
const keptScreens = 150;

export class ReadingView {
  constructor(story, element) {
    this.story = story;
    this.element = element;
    this.next = 0;        // the first story line not yet given to a screen
    this.current = null;  // { screen, lines, element }
    // The newest line stays in view when the view itself shrinks (buttons appear below it),
    // unless the player has scrolled back to read.
    this.pinned = true;
    element.addEventListener('scroll', () => {
      this.pinned = element.scrollTop + element.clientHeight >= element.scrollHeight - 4;
    });
    new ResizeObserver(() => {
      if (this.pinned) element.scrollTop = element.scrollHeight;
    }).observe(element);
  }

  // Draws what is new; the screens before the last clear do not change any more.
  render() {
    const { lines } = this.story;
    while (this.next < lines.length) {
      const line = lines[this.next++];
      if (line.screen !== this.current?.screen) this.start(line.screen);
      this.current.lines.push(line);
    }
    if (this.story.screen !== this.current?.screen) this.start(this.story.screen);
    this.draw(this.current, this.story.openLine());
    const scroller = this.element;
    scroller.scrollTop = scroller.scrollHeight;
    this.pinned = true;
  }

  start(screen) {
    if (this.current) {
      this.draw(this.current, null);
      if (this.current.lines.length === 0) this.current.element.remove();
    }
    const element = document.createElement('section');
    this.element.append(element);
    this.current = { screen, lines: [], element };
    while (this.element.childElementCount > keptScreens) this.element.firstElementChild.remove();
  }

  draw({ lines, element }, open) {
    const shown = open && open.cells.length ? [...lines, open] : lines;
    element.replaceChildren(...blocksOf(shown).map(blockElement));
  }
}

function blockElement(block) {
  if (block.kind === 'title') {
    const title = document.createElement('p');
    title.className = 'title';
    title.textContent = 'VANTRELL';
    return title;
  }
  const element = document.createElement(block.kind === 'line' ? 'div' : 'p');
  element.className = block.kind;
  if (block.kind === 'line' && block.prompt < 0) {
    // A line of columns (the fight's menu and status) wraps a column at a time.
    const parts = columnsOf(block.cells);
    if (parts.length > 1) {
      for (const cells of parts) {
        const part = document.createElement('span');
        part.className = 'column';
        appendSpans(part, cells);
        element.append(part);
      }
      return element;
    }
  }
  const typedFrom = block.prompt >= 0 ? block.prompt : block.cells.length;
  appendSpans(element, block.cells.slice(0, typedFrom));
  if (typedFrom < block.cells.length) {
    const typed = document.createElement('span');
    typed.className = 'typed';
    appendSpans(typed, block.cells.slice(typedFrom));
    element.append(typed);
  }
  return element;
}

// A line's columns: where a gap of spaces comes before a capital or a menu's number.
function columnsOf(cells) {
  const text = cells.map(cell => cell.char).join('');
  const parts = [];
  let from = 0;
  for (const gap of text.matchAll(/ {2,}(?=[A-Z]|\d\. )/g)) {
    parts.push(cells.slice(from, gap.index));
    from = gap.index + gap[0].length;
  }
  parts.push(cells.slice(from));
  return parts;
}

function appendSpans(element, cells) {
  let span = null, key = '';
  for (const { char, fg, bg } of cells) {
    if (!span || key !== `${fg}/${bg}`) {
      key = `${fg}/${bg}`;
      span = document.createElement('span');
      span.className = `fg${fg} bg${bg}`;
      element.append(span);
    }
    span.textContent += char;
  }
}
