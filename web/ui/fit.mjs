// The 80x25 screen at the largest font the window holds, width and height, centred, the notes
// beside it where they fit and below it otherwise; where 80 columns would draw letters too
// small to read, the reading view instead. Fitted again whenever the window changes size,
// turns or is zoomed.

// Letters narrower than this are too small to read: a phone held upright.
const narrowestLetter = 7;
// The notes beside the screen, unless that costs the screen more than a fifth of its size or
// leaves its font smaller than this.
const besideCost = 0.8, besideFont = 14;
const notesWidth = 300, gap = 24;

export function fitToWindow({ terminal, layout, screen, keys, onReading }) {
  let reading = null;
  const screenElement = () => terminal.element.querySelector('.xterm-screen');
  const letterWidth = () => screenElement().getBoundingClientRect().width / terminal.cols;
  const fits = (width, height) => screen.offsetWidth <= width && screen.offsetHeight <= height;

  // The largest font whose screen, with its frame, fits in width x height. The terminal rounds
  // its cells to whole pixels, so the size is found by trying, from an estimate.
  function largest(width, height) {
    const { width: w, height: h } = screenElement().getBoundingClientRect();
    const frame = screen.offsetWidth - w;
    let size = terminal.options.fontSize * Math.min((width - frame) / w, (height - frame) / h);
    size = Math.max(1, Math.floor(size * 2) / 2);
    terminal.options.fontSize = size;
    while (size < 200 && fits(width, height)) terminal.options.fontSize = size += 0.5;
    while (size > 1 && !fits(width, height)) terminal.options.fontSize = size -= 0.5;
    return size;
  }

  // The room the screen has with the notes and the keys where `placed` puts them.
  function room(placed, width, height, margin) {
    layout.classList.toggle('beside', placed.notesBeside);
    layout.classList.toggle('keys-beside', placed.keysBeside);
    const keysShown = !keys.hidden;
    return {
      width: width - 2 * margin - (placed.notesBeside ? gap + notesWidth : 0) -
        (keysShown && placed.keysBeside ? keys.offsetWidth : 0),
      height: height - 2 * margin - (keysShown && !placed.keysBeside ? keys.offsetHeight : 0),
    };
  }

  // The font for the screen with the notes and keys placed so, applied.
  function sizeFor(placed, width, height, margin) {
    const { width: w, height: h } = room(placed, width, height, margin);
    return largest(w, h);
  }

  function fit() {
    const width = document.documentElement.clientWidth, height = window.innerHeight;
    // Small windows spare their margins for the screen.
    const margin = Math.min(width, height) < 500 ? 4 : 12;
    layout.style.setProperty('--margin', `${margin}px`);
    layout.style.setProperty('--notes-width', `${notesWidth}px`);
    layout.classList.remove('reading');
    // The keys below the screen, or beside it where that leaves it larger (a phone on its side).
    let placed = { notesBeside: false, keysBeside: false };
    let best = sizeFor(placed, width, height, margin);
    if (!keys.hidden) {
      const keysBeside = { notesBeside: false, keysBeside: true };
      const size = sizeFor(keysBeside, width, height, margin);
      if (size > best) [placed, best] = [keysBeside, size];
    }
    sizeFor(placed, width, height, margin);
    const nowReading = letterWidth() < narrowestLetter;
    if (!nowReading) {
      const notesBeside = { ...placed, notesBeside: true };
      const size = sizeFor(notesBeside, width, height, margin);
      if (size < best * besideCost || size < besideFont) sizeFor(placed, width, height, margin);
    } else {
      room({ notesBeside: false, keysBeside: false }, width, height, margin);
    }
    layout.classList.toggle('reading', nowReading);
    if (nowReading !== reading) {
      reading = nowReading;
      onReading(reading);
    }
  }

  let queued = false;
  const refit = () => {
    if (queued) return;
    queued = true;
    requestAnimationFrame(() => {
      queued = false;
      fit();
    });
  };
  window.addEventListener('resize', refit);
  window.visualViewport?.addEventListener('resize', refit);
  window.screen?.orientation?.addEventListener('change', refit);
  new ResizeObserver(refit).observe(keys);
  fit();
  return { refit };
}
