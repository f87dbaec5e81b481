# Sourced by the build scripts: the compiler cache (Debian's ccache) and the fuzz corpora live in
# the user's cache folder, outside the clone, so a second build or run on the same machine starts
# warm, whichever clone it runs from.
#   CONTOURNAV_CACHE  the folder (default ${XDG_CACHE_HOME:-$HOME/.cache}/contournav)
#   CCACHE_DIR        ccache's own folder, if set already; else $CONTOURNAV_CACHE/ccache
# Defines cmake_cache_args: the CMake arguments that compile through ccache.
CONTOURNAV_CACHE="${CONTOURNAV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/contournav}"
export CCACHE_DIR="${CCACHE_DIR:-$CONTOURNAV_CACHE/ccache}"
# Paths under the clone are hashed relative to it, so different clones share their hits.
CCACHE_BASEDIR="$(pwd -P)"
export CCACHE_BASEDIR
export CCACHE_NOHASHDIR=1  # the build folder's path in debug info does not split the cache
# The window tests' precompiled header: ccache takes a compile that uses one only with these
# (the header is hashed by its content; no file of ours uses __DATE__ or __TIME__), and a header
# made by the same build a moment before must not count as "too new" to cache.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
mkdir -p "$CCACHE_DIR"
cmake_cache_args=()
if command -v ccache >/dev/null 2>&1; then
  cmake_cache_args=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
