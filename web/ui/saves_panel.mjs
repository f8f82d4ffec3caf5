// Beside the game: the three slots with when each was saved, their export and import, Resume
// for the game left at its last command by a reload, and the session's transcript. Also what
// the game asks of the page for its saves (saves_bindings.js), as `page.saves`.
import { listSlots, readSlot, savedAt, writeSlot } from './slot_records.mjs';

const slotNames = ['vantrell.s1', 'vantrell.s2', 'vantrell.s3'];
const resumeKey = 'vantrell.resume';
const transcriptName = 'vantrell-transcript.txt';

const style = `
  #saves table { border-collapse: collapse; margin: 0.3em 0; width: 100%; }
  #saves td { padding: 0.25em 0.5em 0.25em 0; vertical-align: top; }
  #saves .state { font-size: 0.85em; color: #999; white-space: nowrap; }
  #saves td:last-child { white-space: nowrap; }
  #saves button { font: inherit; font-size: 0.9em; padding: 0.1em 0.6em; }
  #saves .state.held { color: #fff; }
  #saves td:last-child { text-align: right; }
  #saves .note { color: #e0c060; }
  .resume { margin: 0 0 1em; padding: 0.6em 0.8em; border: 1px solid #5555ff; }
  .resume button { font-size: 1em; font-weight: bold; padding: 0.25em 1em; }
`;

function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

function download(name, parts) {
  const url = URL.createObjectURL(new Blob(parts, { type: 'application/octet-stream' }));
  const link = element('a', { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// localStorage refuses in some private windows and when full: the game then has no resume.
function stored(work) {
  try {
    return work(window.localStorage);
  } catch {
    return null;
  }
}

// Builds the panel at the end of `container` and gives the page its saves: `page.saves`.
// `focusGame` gives the keyboard back to the game after a button of the panel took it.
export function attachSaves(page, container, focusGame) {
  document.head.append(element('style', { textContent: style }));
  const resumeButton = element('button', { id: 'resume', type: 'button', textContent: 'Resume' });
  const resumeLine = element('p', { className: 'resume', hidden: true }, resumeButton,
    ' the game this page was left in, at its last command.');
  const rows = slotNames.map((name, i) => {
    const state = element('div', { className: 'state', textContent: '…' });
    const exportButton = element('button', { type: 'button', textContent: 'Export', disabled: true });
    exportButton.dataset.export = i + 1;
    const importButton = element('button', { type: 'button', textContent: 'Import' });
    importButton.dataset.import = i + 1;
    const chooser = element('input', { type: 'file', hidden: true });
    chooser.dataset.slot = i + 1;
    const row = element('tr', {}, element('td', {}, `Slot ${i + 1}`, state),
      element('td', {}, exportButton, ' ', importButton, chooser));
    exportButton.onclick = () => {
      focusGame();
      exportSlot(i);
    };
    importButton.onclick = () => chooser.click();
    chooser.onchange = () => {
      focusGame();
      const [file] = chooser.files;
      chooser.value = '';
      if (file) importSlot(i, file);
    };
    return { row, state, exportButton };
  });
  const message = element('p', { id: 'saves-message', role: 'status' });
  const lasting = element('p', { id: 'saves-lasting', className: 'note', hidden: true,
    textContent: 'This browser has not promised to keep its saves: it may clear them when it ' +
      'needs room, or when this window closes. Export the slots you want to keep.' });
  const transcriptButton = element('button', { id: 'transcript', type: 'button', textContent: 'Download transcript' });
  // At the top, beside the main menu it goes on from.
  container.prepend(resumeLine);
  container.append(element('section', { id: 'saves' },
    element('h2', { textContent: 'Saved games' }),
    element('table', {}, element('tbody', {}, ...rows.map(r => r.row))), message, lasting,
    element('p', {}, transcriptButton, ' the text of this session, as a terminal would keep it.')));

  const transcript = [];
  transcriptButton.onclick = () => {
    focusGame();
    download(transcriptName, transcript);
  };

  // Other tabs of this site tell of their saves, so that this panel shows them too.
  const others = typeof BroadcastChannel == 'function' ? new BroadcastChannel('vantrell.slots') : null;
  if (others) others.onmessage = () => refresh();
  window.addEventListener('focus', () => refresh());

  let listing = Promise.resolve();
  async function refresh() {
    listing = listing.then(async () => {
      const slots = await listSlots(slotNames);
      rows.forEach(({ state, exportButton }, i) => {
        const slot = slots?.[i];
        exportButton.disabled = slot?.state !== 'saved';
        state.className = slot?.state === 'saved' ? 'state held' : 'state';
        if (!slot) state.textContent = 'not kept by this browser';
        else if (slot.state === 'empty') state.textContent = 'empty';
        else if (slot.state === 'unreadable') state.textContent = 'damaged';
        else state.textContent = slot.savedAt
          ? `saved ${slot.savedAt.toLocaleString(undefined, { day: 'numeric', month: 'short', hour: '2-digit', minute: '2-digit' })}`
          : 'saved';
      });
    });
    return listing;
  }

  async function exportSlot(i) {
    const bytes = await readSlot(slotNames[i]);
    if (bytes === null) return refresh();
    download(slotNames[i], [bytes]);
  }

  // Requests for the game, taken one at a time while it waits for a key (main.cpp).
  const requests = [];
  let answer = null;  // how the request taken last hears the game's reply
  function ask(request) {
    return new Promise(resolve => {
      requests.push({ ...request, resolve });
      page.interrupt();
    });
  }

  async function importSlot(i, file) {
    const slots = await listSlots(slotNames);
    if (slots && slots[i].state !== 'empty' &&
        !window.confirm(`Slot ${i + 1} holds a saved game. Replace it with ${file.name}?`)) return;
    message.textContent = await ask({ slot: i + 1, file: new Uint8Array(await file.arrayBuffer()) });
    refresh();
    others?.postMessage('saved');
  }

  // The game as it stood at its last command, and whether that is beyond its last save.
  let playing = false, unsaved = false;
  const showResume = () => { resumeLine.hidden = playing || stored(s => s.getItem(resumeKey)) === null; };
  resumeButton.onclick = () => {
    focusGame();
    resumeLine.hidden = true;
    ask({ slot: 0 });
  };
  window.addEventListener('beforeunload', event => {
    if (!unsaved) return;
    event.preventDefault();
    event.returnValue = '';
  });

  let asked = false;
  async function askToLast() {
    let kept = false;
    try {
      kept = (await navigator.storage.persisted()) || (await navigator.storage.persist());
    } catch {}
    lasting.hidden = kept;
  }

  page.saves = {
    readSlot,
    savedAt,
    async writeSlot(name, contents) {
      const committed = await writeSlot(name, contents);
      if (committed) {
        if (!asked) askToLast();
        asked = true;
        refresh();
        others?.postMessage('saved');
      }
      return committed;
    },
    keepResume(text, beyondSave) {
      playing = true;
      unsaved = beyondSave;
      stored(s => s.setItem(resumeKey, text));
      showResume();
    },
    dropResume() {
      playing = unsaved = false;
      stored(s => s.removeItem(resumeKey));
      showResume();
    },
    resumeState: () => stored(s => s.getItem(resumeKey)),
    addToTranscript(bytes) { transcript.push(bytes); },
    hasRequest: () => requests.length > 0,
    takeRequest() {
      const request = requests.shift() ?? { slot: -1, resolve: null };
      answer = request.resolve;
      return request;
    },
    requestDone(reply) {
      answer?.(reply);
      answer = null;
    },
  };
  showResume();
  refresh();
  return page.saves;
}
