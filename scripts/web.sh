#!/usr/bin/env bash
# Builds Ravelbrook for the browser into build-web/: our page (index.html),
# ravelbrook.js, ravelbrook.wasm and ravelbrook.data (the assets and fonts),
# each with a gzip copy beside it.
#
#   scripts/web.sh                 build (installing the Debian packages it needs)
#   scripts/web.sh --serve [PORT]  build, then serve build-web/ on localhost
#   scripts/web.sh --test          build, then run the browser test (headless Chromium)
#   scripts/web.sh --test --budget SECONDS
#                                  the same, unless it would not fit in SECONDS
#                                  (the test command's time left): then it says so
#
# The libraries the page links (Box2D, SDL2 with SDL2_ttf, SDL2_image and
# SDL2_mixer, FreeType, SQLite, nlohmann-json) are Debian's own source
# packages, fetched through a private apt state in build-web/cache/apt (the
# machine's apt configuration is left as it is) and built once with emscripten
# into build-web/cache/prefix; later runs only rebuild the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

mode=build
port=8000
budget=
case "${1:-}" in
  "") ;;
  --serve) mode=serve; port=${2:-8000} ;;
  --test)
    mode=test
    if [[ "${2:-}" == --budget ]]; then
      budget=${3:-}
      [[ $budget =~ ^-?[0-9]+$ ]] || { echo "web: --budget takes whole seconds, not '$budget'" >&2; exit 2; }
    fi ;;
  *) echo "usage: scripts/web.sh [--serve [PORT] | --test [--budget SECONDS]]" >&2; exit 2 ;;
esac

out=$root/build-web
cache=$out/cache
libraries=(nlohmann-json box2d sdl2 freetype sdl2-ttf sdl2-mixer sdl2-image sqlite)

# ---- within the test command's budget. What the stage costs from each state
# of the cache, measured on 2 cores (more only make it faster): the libraries
# and the game from nothing, the game alone, and a game built before (at
# worst, after a pull, most of it again).
if [[ -n $budget ]]; then
  case ${RB_TEST_WEB:-auto} in
    0) echo "web: the browser stage is left out (RB_TEST_WEB=0); scripts/web.sh --test runs it"; exit 0 ;;
    1) ;;
    *)
      need=900
      built=1
      for l in "${libraries[@]}"; do [[ -f $cache/stamps/$l ]] || built=0; done
      if ((built)); then need=540; [[ -f $out/cmake/CMakeCache.txt ]] && need=420; fi
      # Installing emscripten and chromium first takes a few minutes more.
      command -v emcc >/dev/null && command -v chromium >/dev/null || need=$((need + 180))
      if ((need > budget)); then
        echo "web: the browser stage is left out: from this cache it takes about $((need / 60)) min" \
             "on 2 cores, and $((budget > 0 ? budget / 60 : 0)) min are left of the test command's" \
             "budget (RB_TEST_MINUTES, 45 by default). scripts/web.sh --test runs it;" \
             "RB_TEST_WEB=1 always includes it."
        exit 0
      fi ;;
  esac
fi
jobs=${RB_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}  # RB_WEB_JOBS: fewer on a shared machine

# ---- Debian packages
packages=(emscripten build-essential cmake python3 dpkg-dev tcl fonts-dejavu-core gzip)
[[ $mode == test ]] && packages+=(chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "web: installing ${missing[*]} and their dependencies"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "web: these Debian packages are missing; install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi
# emscripten's optimizer finds Debian's packaged acorn here.
export NODE_PATH=/usr/share/nodejs

# ---- the libraries' Debian sources, through a private apt state
sources=(box2d libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype sqlite3 nlohmann-json3)
apt_dir=$cache/apt
src_dir=$cache/src
prefix=$cache/prefix
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d" "$src_dir" \
         "$prefix" "$cache/stamps"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Dir::Cache::archives=$apt_dir/archives"
          -o Debug::NoLocking=1)
# As root apt would hand the download to its _apt user, who cannot write here.
[[ $(id -u) -eq 0 ]] && apt_opts+=(-o APT::Sandbox::User=root)

unpacked() {  # the unpacked source tree of a source package, if fetched
  local d
  for d in "$src_dir/$1"-*/; do [[ -f "$d/.web-unpacked" ]] && { echo "${d%/}"; return; }; done
  return 1
}

need=()
for s in "${sources[@]}"; do unpacked "$s" >/dev/null || need+=("$s"); done
if ((${#need[@]})); then
  echo "web: fetching the Debian sources of ${need[*]}"
  scripts/web/apt_sources.py > "$apt_dir/sources.list"
  if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
    # An archive without sources is reported and skipped; apt-get source below fails if it matters.
    apt-get "${apt_opts[@]}" -q update >"$apt_dir/update.log" 2>&1 ||
      { echo "web: apt-get update reported errors:" >&2; grep -E '^(E|W):' "$apt_dir/update.log" >&2 || true; }
  fi
  (cd "$src_dir" && apt-get "${apt_opts[@]}" -q source --download-only "${need[@]}" >"$apt_dir/source.log" 2>&1) ||
    { echo "web: cannot fetch the sources:" >&2; cat "$apt_dir/source.log" >&2; exit 1; }
  for s in "${need[@]}"; do
    dsc=$(ls -t "$src_dir/${s}_"*.dsc | head -1)
    tree=$(cd "$src_dir" && dpkg-source --no-check -x "$dsc" 2>&1 | sed -n "s/.*extracting .* in //p")
    [[ -n "$tree" && -d "$src_dir/$tree" ]] || { echo "web: cannot unpack $dsc" >&2; exit 1; }
    touch "$src_dir/$tree/.web-unpacked"
  done
fi

# ---- the libraries, built once with emscripten into the prefix
cmake_common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
              -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
library() {  # NAME SOURCE-PACKAGE CMAKE-OPTIONS...: builds and installs one library once
  local name=$1 package=$2; shift 2
  local tree stamp recipe
  tree=$(unpacked "$package")
  recipe="$(basename "$tree") $*"
  stamp=$cache/stamps/$name
  [[ -f "$stamp" && "$(cat "$stamp")" == "$recipe" ]] && return
  echo "web: building $name ($(basename "$tree")) with emscripten"
  rm -rf "$cache/work/$name"
  mkdir -p "$cache/work/$name"
  if ! (cd "$cache/work/$name" &&
        emcmake cmake "$tree" "${cmake_common[@]}" "$@" >configure.log 2>&1 &&
        cmake --build . -j"$jobs" >build.log 2>&1 &&
        cmake --install . >install.log 2>&1); then
    echo "web: building $name failed; the end of its logs in $cache/work/$name:" >&2
    tail -n 30 "$cache/work/$name/"*.log >&2
    exit 1
  fi
  echo "$recipe" >"$stamp"
}

library nlohmann-json nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON
library box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
library sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF \
  -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF
library freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
library sdl2-ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# Sounds are the game's own samples: no codec is needed.
library sdl2-mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
# Only PNG, for screenshots (written with the bundled miniz).
image_off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do image_off+=(-DSDL2IMAGE_$f=OFF); done
library sdl2-image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${image_off[@]}"

# SQLite's single-file form is generated from its sources (by tclsh) with the
# host's compiler, then compiled with emscripten. No threads in the page, and
# exclusive locking: the store's WAL then needs no shared memory, which the
# page does not have (one page holds the file; a second tab has its own copy).
sqlite_flags="-O2 -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_OMIT_LOAD_EXTENSION \
-DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0"
sqlite_tree=$(unpacked sqlite3)
sqlite_recipe="$(basename "$sqlite_tree") $sqlite_flags"
if [[ ! -f "$cache/stamps/sqlite" || "$(cat "$cache/stamps/sqlite")" != "$sqlite_recipe" ]]; then
  echo "web: building sqlite ($(basename "$sqlite_tree")) with emscripten"
  rm -rf "$cache/work/sqlite"
  mkdir -p "$cache/work/sqlite" "$prefix/include" "$prefix/lib"
  if ! (cd "$cache/work/sqlite" &&
        CC=cc "$sqlite_tree/configure" --disable-tcl >configure.log 2>&1 &&
        make sqlite3.c >build.log 2>&1 &&
        emcc $sqlite_flags -c sqlite3.c -o sqlite3.o >>build.log 2>&1 &&
        emar rcs libsqlite3.a sqlite3.o &&
        cp sqlite3.h sqlite3ext.h "$prefix/include/" && cp libsqlite3.a "$prefix/lib/"); then
    echo "web: building sqlite failed; the end of its logs in $cache/work/sqlite:" >&2
    tail -n 30 "$cache/work/sqlite/"*.log >&2
    exit 1
  fi
  echo "$sqlite_recipe" >"$cache/stamps/sqlite"
fi

# ---- the game
game=$out/cmake
[[ -f "$game/CMakeCache.txt" ]] || echo "web: first build of the game in $game; it takes a few minutes"
emcmake cmake -S . -B "$game" -DCMAKE_BUILD_TYPE=Release -DRB_WEB_PREFIX="$prefix" \
  -DRB_BUILD_TESTS=OFF -DRB_BUILD_BENCH=OFF >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$game" -j"$jobs" --target ravelbrook
page=$game/src/app/web
for f in index.html ravelbrook.js ravelbrook.wasm ravelbrook.data; do
  cp "$page/$f" "$out/$f"
  gzip -9 -n -k -f "$out/$f"
done
size() { du -cb "$@" | tail -1 | cut -f1; }
plain=$(size "$out"/index.html "$out"/ravelbrook.{js,wasm,data})
packed=$(size "$out"/index.html.gz "$out"/ravelbrook.{js,wasm,data}.gz)
echo "web: the page is in build-web/ ($((plain / 1024)) KB, $((packed / 1024)) KB compressed)"

case $mode in
  serve) exec python3 scripts/web/serve.py "$out" "$port" ;;
  test) exec python3 tests/web/browser_test.py "$out" ;;
esac
