# The one configure-and-build step of the commands in tools/, tools/world/
# and bench/: sourced by them, not run. It enters the top of the source tree.
#
#   configure_tree DIR [CMAKE ARGUMENT...]   configures a build tree
#   build_targets DIR [TARGET...]            builds the targets (all by default)
#   build_tree DIR [TARGET...]               both, with the usual arguments

cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=$(nproc 2>/dev/null || echo 2)

configure_tree() {
  local dir=$1; shift
  # Ninja compiles a folder's sources without waiting for the folders below
  # it to be linked; a tree made earlier keeps the generator it was made with.
  local generator=()
  if command -v ninja > /dev/null && [ ! -f "$dir/CMakeCache.txt" ]; then generator=(-G Ninja); fi
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
}

build_targets() {
  local dir=$1; shift
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$dir" -j "$jobs" "${targets[@]}"
}

build_tree() {
  configure_tree "$1"
  build_targets "$@"
}
