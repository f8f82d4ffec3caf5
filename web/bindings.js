// The page's side of the calls in main.cpp: the terminal and the key presses typed into it
// (the saved games are in saves_bindings.js). `Module.page` is the object index.html hands to
// the game.
mergeInto(LibraryManager.library, {
  vantrell_show: function (bytes, length) {
    // A copy: the terminal parses later, when the game's memory may hold something else.
    Module['page'].show(HEAPU8.slice(bytes, bytes + length));
  },

  // `offer` holds the keys a key wait takes, one to a line; none is any key.
  vantrell_wait_for_keys: function (line, offer, buffer, size) {
    const offered = UTF8ToString(offer).split('\n').slice(0, -1);
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].takeKeys(line ? 'line' : 'key', offered, size, function (keys) {
        // Instead of keys, a request of the saves panel for the game to take (main.cpp).
        if (keys === null) return wakeUp(-1);
        HEAPU8.set(keys, buffer);
        wakeUp(keys.length);
      });
    });
  },

  vantrell_drop_keys: function () {
    Module['page'].dropKeys();
  },
});
