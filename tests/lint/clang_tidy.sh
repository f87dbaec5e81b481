#!/usr/bin/env bash
# The lint step: clang-tidy (the checks of .clang-tidy) over every C++ file of src/ and tools/ that
# the build compiles, in parallel. Usage: clang_tidy.sh SOURCE_DIR BUILD_DIR
# Needs BUILD_DIR/compile_commands.json and the build done (the window's moc and resource files).
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
build_dir=$2
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
files=$(python3 - "$build_dir/compile_commands.json" "$source_dir" <<'PY'
import json, os, sys
root = sys.argv[2] + "/"
names = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
for name in sorted(names):
    rel = name[len(root):] if name.startswith(root) else ""
    if rel.startswith(("src/", "tools/")) and rel.endswith(".cpp"):
        print(name)
PY
)
[ -n "$files" ] || { echo "no files of src/ or tools/ in $build_dir/compile_commands.json" >&2; exit 1; }
echo "clang-tidy over $(echo "$files" | wc -l) files"
# Each file's findings are printed whole; any finding fails the step (WarningsAsErrors in .clang-tidy).
printf '%s\n' $files | xargs -P"$(nproc)" -n1 "$tidy" -p "$build_dir" --quiet 2>/dev/null
