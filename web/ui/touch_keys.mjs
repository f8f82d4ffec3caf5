// Keys for fingers and soft keyboards. While the game waits for a key, the keys it offers are
// buttons ("Continue" where any key goes on); at a word prompt, a native text field with a
// send button takes the word as a soft keyboard commits it (key code 229, composition,
// autocorrect) and hands it over whole. A character typed into the field at a key wait is that
// key pressed.

// A key's name as its screen gives it: "1. New Game", "Run or Stay?", "(y/n)"; or the key.
export function labelFor(key, texts) {
  if (/^\d$/.test(key)) {
    for (const text of texts) {
      const item = new RegExp(`(?:^|\\s)${key}\\.\\s+(\\S.*?)(?=\\s{2,}|$)`).exec(text);
      if (item) return item[1];
    }
  } else if (/^[a-z]$/.test(key)) {
    for (const text of [...texts].reverse()) {
      // "Press U to take back your last move, ...": the words after "to".
      const offer = new RegExp(`\\bPress ${key.toUpperCase()} to (\\w+(?: back)?)`).exec(text);
      if (offer) return offer[1][0].toUpperCase() + offer[1].slice(1);
      if (/\(y\/n\)\s*$/.test(text) && (key === 'y' || key === 'n')) return key === 'y' ? 'Yes' : 'No';
      if (!/\?\s*$/.test(text)) continue;
      const word = text.split(/[\s?]+/).find(w => w[0] === key.toUpperCase());
      if (word) return word;
    }
  }
  return null;
}

// "... or any other key for the main menu.": where any key goes on to; else "Continue".
function continueLabel(texts) {
  for (const text of texts) {
    const to = /any other key for the ([\w ]+)\./.exec(text);
    if (to) return to[1][0].toUpperCase() + to[1].slice(1);
  }
  return 'Continue';
}

export class TouchKeys {
  // `press(text)` types text as the keyboard would.
  constructor({ buttons, form, field, send }, press) {
    Object.assign(this, { buttons, form, field, send, press });
    this.wait = null;
    form.addEventListener('submit', event => {
      event.preventDefault();
      if (this.wait === 'line') {
        const word = field.value;
        field.value = '';
        press(word + '\r');
      } else {
        this.takeTyped();
      }
    });
    field.addEventListener('input', event => {
      if (this.wait === 'key' && !event.isComposing) this.takeTyped();
    });
    field.addEventListener('compositionend', () => {
      if (this.wait === 'key') this.takeTyped();
    });
  }

  takeTyped() {
    const typed = this.field.value;
    this.field.value = '';
    for (const char of typed) this.press(char);
  }

  // The game waits: for a key, one of `offered` (any key when none), or for a word. `texts`
  // are the lines on the screen, which name the keys.
  show(wait, offered, texts) {
    this.wait = wait;
    const buttons = [];
    if (wait === 'key') {
      const keys = offered.length ? offered : [' '];
      for (const key of keys) {
        const button = document.createElement('button');
        button.type = 'button';
        const label = key === ' ' ? continueLabel(texts) : labelFor(key, texts);
        button.textContent = label ? (key === ' ' ? label : `${key} ${label}`) : key;
        button.dataset.key = key;
        button.addEventListener('click', () => {
          if (this.wait === 'key') this.press(key);
        });
        buttons.push(button);
      }
    }
    this.buttons.replaceChildren(...buttons);
    this.field.placeholder = wait === 'line' ? 'Type a word' : 'Type a key';
    this.send.disabled = wait !== 'line';
  }

  // The game took the keys; nothing is on offer until it waits again.
  clear() {
    this.wait = null;
    for (const button of this.buttons.children) button.disabled = true;
  }
}
