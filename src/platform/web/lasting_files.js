// The page's side of lasting_files.cpp. IDBFS keeps a folder of the in-memory
// file system in IndexedDB: FS.syncfs(true) reads it back, FS.syncfs(false)
// writes what changed in one IndexedDB transaction, so a tab closed during a
// copy keeps the copy before it whole.
mergeInto(LibraryManager.library, {
  rb_lasting_open__deps: ["$FS", "$IDBFS"],
  rb_lasting_open: function (folder) {
    const path = UTF8ToString(folder);
    const state = { path: path, busy: false, again: false, saves: 0, failures: 0 };
    Module["rbLasting"] = state;
    const ready = function (why) {
      if (!why) {
        _rb_lasting_ready(0);
        return;
      }
      const size = lengthBytesUTF8(why) + 1;
      const text = _malloc(size);
      stringToUTF8(why, text, size);
      _rb_lasting_ready(text);
      _free(text);
    };
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      ready("cannot use the browser's storage (" + e + ")");
      return;
    }
    FS.syncfs(true, function (error) {
      ready(error ? "cannot read the browser's storage (" + error + ")" : "");
    });
  },

  rb_lasting_save__deps: ["$FS"],
  rb_lasting_save: function () {
    const state = Module["rbLasting"];
    if (!state) return;
    if (state.busy) {
      state.again = true;
      return;
    }
    state.busy = true;
    const done = function (error) {
      if (error) {
        if (state.failures++ === 0) console.warn("ravelbrook: cannot save to the browser's storage: " + error);
      } else {
        state.saves++;
      }
      if (state.again) {
        state.again = false;
        FS.syncfs(false, done);
      } else {
        state.busy = false;
      }
    };
    FS.syncfs(false, done);
  },

  rb_lasting_saves: function () {
    return Module["rbLasting"] ? Module["rbLasting"].saves : 0;
  },

  rb_lasting_busy: function () {
    return Module["rbLasting"] && Module["rbLasting"].busy ? 1 : 0;
  },
});
