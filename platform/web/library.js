// Every call of the program into the browser, as an Emscripten JavaScript library
// (--js-library, linked with the platform layer): each function is declared extern "C" in the
// C++ file that calls it, which says what it answers. What the page itself does (loading,
// fetching files, reporting the pointer and the scale) is the page's: these functions reach it
// through Module.platterdashBring, Module.platterdashPointer and Module.platterdashScale, and
// do without where a program is loaded through another page.
mergeInto(LibraryManager.library, {
    // web/Documents.cpp. The address is relative to the page. The new tab gets no hold on this
    // one.
    platterdash_open_tab: function(address) {
        try {
            var tab = window.open(UTF8ToString(address), "_blank");
            if (!tab) return 0;
            tab.opener = null;
            return 1;
        } catch (e) {
            return 0;
        }
    },

    // web/Files.cpp.
    platterdash_bring_files: function(request, paths) {
        var answer = function() { Module["_platterdash_files_brought"](request); };
        var bring = Module["platterdashBring"];
        var list = UTF8ToString(paths).split("\n");
        (bring ? bring(list) : Promise.resolve()).then(answer, answer);
    },

    // web/Folders.cpp: the browser's storage, which may refuse any call (private browsing,
    // storage turned off, full).
    platterdash_storage_count: function() {
        try {
            return localStorage.length;
        } catch (e) {
            return 0;
        }
    },
    platterdash_storage_key: function(index, out, capacity) {
        try {
            var key = localStorage.key(index);
            if (key === null) return -1;
            return stringToUTF8(key, out, capacity);
        } catch (e) {
            return -1;
        }
    },
    platterdash_storage_size: function(key) {
        try {
            var value = localStorage.getItem(UTF8ToString(key));
            return value === null ? -1 : value.length;
        } catch (e) {
            return -1;
        }
    },
    platterdash_storage_read: function(key, out, size) {
        try {
            var value = localStorage.getItem(UTF8ToString(key)) || "";
            for (var i = 0; i < size && i < value.length; ++i)
                HEAPU8[out + i] = value.charCodeAt(i) & 255;
        } catch (e) {
        }
    },
    platterdash_storage_write: function(key, data, size) {
        try {
            var value = "";
            for (var i = 0; i < size; i += 8192)
                value += String.fromCharCode.apply(
                    null, HEAPU8.subarray(data + i, data + Math.min(size, i + 8192)));
            localStorage.setItem(UTF8ToString(key), value);
            return 1;
        } catch (e) {
            return 0;
        }
    },

    // web/Pointer.cpp.
    platterdash_pointer: function(x, y) {
        var report = Module["platterdashPointer"];
        if (!report) return -1;
        var at = report();
        if (!at) return 0;
        HEAPF64[x >> 3] = at.x;
        HEAPF64[y >> 3] = at.y;
        return 1;
    },

    // web/QuitRequests.cpp.
    platterdash_tell_page_ended: function() {
        window.dispatchEvent(new Event("platterdash-ended"));
    },

    // web/TouchScreen.cpp.
    platterdash_touch_screen: function() {
        return navigator.maxTouchPoints > 0 ? 1 : 0;
    },
    platterdash_css_per_pixel: function() {
        var scale = Module["platterdashScale"];
        return scale ? scale() : 1;
    },
    platterdash_number_pad: function(numeric) {
        for (var input of document.querySelectorAll("input"))
            input.inputMode = numeric ? "numeric" : "";
    },

    // web/WindowPlacement.cpp.
    platterdash_tell_window_size: function(width, height) {
        window.dispatchEvent(new CustomEvent("platterdash-window-size",
                                             {detail: {width: width, height: height}}));
    },

    // sound/web/WavePlayer.cpp: Web Audio, its state in Module.platterdashAudio (the context,
    // the source playing and when it ends, in the context's seconds).
    platterdash_audio_prepare: function() {
        var audio = Module["platterdashAudio"];
        if (!audio) {
            audio = Module["platterdashAudio"] = {context: null, source: null, ends: 0};
            audio.make = function() {
                if (!audio.context) {
                    var Context = window.AudioContext || window.webkitAudioContext;
                    if (!Context) return;
                    audio.context = new Context();
                }
                if (audio.context.state !== "running") audio.context.resume().catch(function() {});
            };
            var onGesture = function() {
                audio.make();
                if (audio.context && audio.context.state === "running") {
                    ["pointerdown", "keydown", "touchend"].forEach(function(type) {
                        document.removeEventListener(type, onGesture, true);
                    });
                }
            };
            ["pointerdown", "keydown", "touchend"].forEach(function(type) {
                document.addEventListener(type, onGesture, true);
            });
        }
        var active = navigator.userActivation ? navigator.userActivation.hasBeenActive : true;
        if (active) audio.make();
    },
    platterdash_audio_stop: function() {
        var audio = Module["platterdashAudio"];
        if (!audio || !audio.source) return;
        try {
            audio.source.stop();
        } catch (e) {
        }
        audio.source = null;
        audio.ends = 0;
    },
    platterdash_audio_play: function(samples, frames, channels, rate) {
        var audio = Module["platterdashAudio"];
        if (!audio || !audio.context) return 0;
        var context = audio.context;
        var buffer = context.createBuffer(channels, frames, rate);
        for (var c = 0; c < channels; ++c)
            buffer.copyToChannel(
                HEAPF32.subarray((samples >> 2) + c * frames, (samples >> 2) + (c + 1) * frames),
                c);
        var source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.onended = function() {
            if (audio.source === source) {
                audio.source = null;
                audio.ends = 0;
            }
        };
        source.start();
        audio.source = source;
        audio.ends = context.currentTime + buffer.duration;
        return 1;
    },
    platterdash_audio_remaining: function() {
        var audio = Module["platterdashAudio"];
        if (!audio || !audio.context || !audio.source) return 0;
        return Math.max(0, audio.ends - audio.context.currentTime);
    },
    platterdash_audio_running: function() {
        var audio = Module["platterdashAudio"];
        return audio && audio.context && audio.context.state === "running" ? 1 : 0;
    },
});
