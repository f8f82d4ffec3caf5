// The page's side of the calls in main.cpp: the terminal, the key presses typed into it, and
// the save slots in IndexedDB. `Module.page` is the object index.html hands to the game.
mergeInto(LibraryManager.library, {
  // Whether the slots' folder is backed by IndexedDB, and when it has been read from it.
  $vantrellSlots: { lasting: false, loaded: null },

  vantrell_show: function (bytes, length) {
    // A copy: the terminal parses later, when the game's memory may hold something else.
    Module['page'].show(HEAPU8.slice(bytes, bytes + length));
  },

  // `offer` holds the keys a key wait takes, one to a line; none is any key.
  vantrell_wait_for_keys: function (line, offer, buffer, size) {
    const offered = UTF8ToString(offer).split('\n').slice(0, -1);
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].takeKeys(line ? 'line' : 'key', offered, size, function (keys) {
        HEAPU8.set(keys, buffer);
        wakeUp(keys.length);
      });
    });
  },

  vantrell_drop_keys: function () {
    Module['page'].dropKeys();
  },

  // Starts reading the slots from IndexedDB into their folder, without waiting.
  vantrell_open_slots__deps: ['$FS', '$IDBFS', '$vantrellSlots'],
  vantrell_open_slots: function (directory) {
    const path = UTF8ToString(directory);
    FS.mkdir(path);
    vantrellSlots.loaded = new Promise(function (resolve) {
      if (typeof indexedDB == 'undefined' || indexedDB === null) return resolve();
      FS.mount(IDBFS, {}, path);
      FS.syncfs(true, function (error) {
        // Saves that could not be read must not be overwritten by the next flush.
        vantrellSlots.lasting = !error;
        resolve();
      });
    });
  },

  vantrell_load_slots__deps: ['$vantrellSlots'],
  vantrell_load_slots: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      vantrellSlots.loaded.then(function () {
        wakeUp(0);
      });
    });
  },

  vantrell_flush_slots__deps: ['$FS', '$vantrellSlots'],
  vantrell_flush_slots: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      if (!vantrellSlots.lasting) return wakeUp(0);
      FS.syncfs(false, function (error) {
        wakeUp(error ? 0 : 1);
      });
    });
  },
});
