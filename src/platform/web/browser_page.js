// The page's side of browser_page.cpp. The page itself (index.html) may set
// Module.onFirstFrame, Module.onNotice and Module.onQuit.
mergeInto(LibraryManager.library, {
  rb_page_first_frame: function () {
    if (Module["rbFirstFrameMs"] === undefined) Module["rbFirstFrameMs"] = performance.now();
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
  },

  rb_page_notice: function (text) {
    const line = UTF8ToString(text);
    console.warn("ravelbrook: " + line);
    if (Module["onNotice"]) Module["onNotice"](line);
  },

  rb_page_goodbye: function () {
    if (Module["onQuit"]) Module["onQuit"]();
  },

  // "pagehide" comes when the tab closes or the page is left,
  // "visibilitychange" when it is hidden; a phone may never send the first,
  // so both count.
  rb_page_watch_hidden: function () {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") _rb_page_hidden();
    });
    window.addEventListener("pagehide", function () {
      _rb_page_hidden();
    });
  },

  // The sound's AudioContext (made by SDL when the audio device opens) may
  // only start inside a touch's end, a click or a key. A touch's start does
  // not count, so SDL's own attempt fails on phones; the page tries at each
  // of those until the sound runs, and holds it while the page is hidden.
  // SDL's sound calls these two from the page's side.
  rb_page_sound_on_touch__deps: ["$autoResumeAudioContext", "$dynCall"],
  rb_page_sound_on_touch: function () {
    const context = function () {
      return Module["SDL2"] && Module["SDL2"].audioContext;
    };
    let started = false;
    const start = function () {
      const audio = context();
      if (!audio || document.visibilityState === "hidden") return;
      if (audio.state === "running") {
        started = true;
        return;
      }
      audio.resume().then(function () {
        started = audio.state === "running";
      }, function () {});
    };
    ["touchend", "pointerup", "mousedown", "keydown"].forEach(function (name) {
      document.addEventListener(name, start, true);
    });
    document.addEventListener("visibilitychange", function () {
      const audio = context();
      if (!audio) return;
      if (document.visibilityState === "hidden") {
        if (audio.state === "running") audio.suspend();
      } else if (started) {
        audio.resume();
      }
    });
    Module["rbSoundState"] = function () {
      const audio = context();
      return audio ? audio.state : "none";
    };
  },

  rb_page_pixel_ratio: function () {
    const canvas = document.getElementById("canvas");
    const width = canvas ? canvas.getBoundingClientRect().width : 0;
    return width > 0 ? canvas.width / width : 1;
  },

  rb_page_download__deps: ["$FS"],
  rb_page_download: function (path, name) {
    try {
      const file = UTF8ToString(path);
      const bytes = FS.readFile(file);
      FS.unlink(file);
      const url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
      const link = document.createElement("a");
      link.href = url;
      link.download = UTF8ToString(name);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () {
        URL.revokeObjectURL(url);
      }, 10000);
      return 1;
    } catch (e) {
      console.warn("ravelbrook: cannot offer the download: " + e);
      return 0;
    }
  },
});
