// The page's side of the saved games (browser_saves.cpp and the requests in main.cpp). Each
// call goes to `Module.page.saves`, the slots and panel of saves_panel.mjs.
mergeInto(LibraryManager.library, {
  vantrell_read_slot: function (name, buffer, size) {
    const file = UTF8ToString(name);
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].saves.readSlot(file).then(function (bytes) {
        if (bytes === null) return wakeUp(-1);
        const length = Math.min(bytes.length, size);
        HEAPU8.set(bytes.subarray(0, length), buffer);
        wakeUp(length);
      });
    });
  },

  // When the slot was saved, in calendar seconds; 0 for an empty slot or one saved without a time.
  vantrell_slot_saved_at: function (name, seconds) {
    const file = UTF8ToString(name);
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].saves.savedAt(file).then(function (when) {
        if (when === null) return wakeUp(0);
        HEAPF64[seconds >> 3] = Math.floor(when.getTime() / 1000);
        wakeUp(1);
      });
    });
  },

  vantrell_write_slot: function (name, bytes, length) {
    const file = UTF8ToString(name);
    const contents = HEAPU8.slice(bytes, bytes + length);
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].saves.writeSlot(file, contents).then(function (committed) {
        wakeUp(committed ? 1 : 0);
      });
    });
  },

  vantrell_keep_resume: function (text, unsaved) {
    Module['page'].saves.keepResume(UTF8ToString(text), unsaved !== 0);
  },

  vantrell_drop_resume: function () {
    Module['page'].saves.dropResume();
  },

  // The kept game's length, copied whole into buffer only when it fits; -1 when none is kept.
  vantrell_resume_state: function (buffer, size) {
    const text = Module['page'].saves.resumeState();
    if (text === null) return -1;
    const bytes = new TextEncoder().encode(text);
    if (bytes.length <= size) HEAPU8.set(bytes, buffer);
    return bytes.length;
  },

  vantrell_add_to_transcript: function (bytes, length) {
    Module['page'].saves.addToTranscript(HEAPU8.slice(bytes, bytes + length));
  },

  // The oldest request: 0 to resume, or the slot a file is to be imported into, with as much
  // of the file as fits in buffer and its whole length.
  vantrell_take_request: function (buffer, size, length) {
    const request = Module['page'].saves.takeRequest();
    if (request.file) {
      HEAPU8.set(request.file.subarray(0, size), buffer);
      HEAP32[length >> 2] = request.file.length;
    }
    return request.slot;
  },

  vantrell_request_done: function (message) {
    Module['page'].saves.requestDone(UTF8ToString(message));
  },
});
