#!/usr/bin/env bash
# Fails when any C++ file of the repository differs from what its .clang-format makes of it, when
# pyflakes finds a fault in its Python (an unused import, an undefined name), when the page's
# runtime does not type-check, or when its copies of the program's enumerations differ.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format-14 --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files clean"
mapfile -t scripts < <(git ls-files '*.py')
/usr/bin/python3 -m pyflakes "${scripts[@]}"
echo "pyflakes: ${#scripts[@]} files clean"
web/tools/checkruntime.py
web/tools/checkenums.py
