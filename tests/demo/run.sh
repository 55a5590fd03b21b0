#!/bin/bash
# Draws the demo site with korvelcad and writes its DXF and SVG picture.
# Usage: bash tests/demo/run.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: run.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/demo"
# The modules load from the build's install image; the registry is the demo's own and records the image as the
# product's install folder, where the block library and the path styles are found.
install=$(cd "$build/install" && pwd)
printf 'KORVEL-REGISTRY 1\nkey "HKEY_LOCAL_MACHINE" "SOFTWARE" "Brenmoor" "KORVEL" "V6"\nvalue "installPath" sz "%s/"\n' \
  "$install" > "$build/demo/registry"
"$build/bin/korvelcad" --install "$install" --registry "$build/demo/registry" --script "$here/site.scr" \
  --save "$build/demo/site.dxf" --svg "$build/demo/site.svg" > "$build/demo/site.log"
echo "drawing: $build/demo/site.dxf"
echo "picture: $build/demo/site.svg"
echo "session: $build/demo/site.log"
# The tables the session exported go beside the drawing, out of the install image that the tests copy.
if [ -d "$install/导出文件" ]; then
  mv "$install/导出文件"/* "$build/demo/" 2>/dev/null || true
  rmdir "$install/导出文件" 2>/dev/null || true
  echo "tables: $build/demo"
fi
