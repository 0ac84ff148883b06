#!/usr/bin/env bash
# Format, clang-tidy and the include rules of the project.
set -euo pipefail
exec python3 "$(dirname "$0")/lint.py" "$@"
