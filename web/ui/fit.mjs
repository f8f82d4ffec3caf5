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

  function fit() {
    const width = document.documentElement.clientWidth, height = window.innerHeight;
    // Small windows spare their margins for the screen.
    const margin = Math.min(width, height) < 500 ? 4 : 12;
    layout.style.setProperty('--margin', `${margin}px`);
    layout.style.setProperty('--notes-width', `${notesWidth}px`);
    const tall = height - 2 * margin - keys.offsetHeight;
    layout.classList.remove('reading', 'beside');
    const below = largest(width - 2 * margin, tall);
    const nowReading = letterWidth() < narrowestLetter;
    if (!nowReading) {
      layout.classList.add('beside');
      const beside = largest(width - 2 * margin - gap - notesWidth, tall);
      if (beside < below * besideCost || beside < besideFont) {
        layout.classList.remove('beside');
        terminal.options.fontSize = below;
      }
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
