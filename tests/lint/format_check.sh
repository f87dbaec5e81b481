#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says; names each one.
# Usage: format_check.sh SOURCE_DIR. Fix with clang-format -i on the files named.
set -euo pipefail
cd "$1"
format=$(command -v clang-format-14 || command -v clang-format)
files=$( (find src tests tools fuzz bench -name '*.cpp' -o -name '*.h'; find web -maxdepth 1 -name '*.cpp' -o -maxdepth 1 -name '*.h') | sort)
echo "clang-format over $(echo "$files" | wc -l) files"
printf '%s\n' $files | xargs "$format" --dry-run -Werror
