# SPDX-License-Identifier: MIT
# The installed tree, the per-user NSIS installer made of it and the portable zip of it.
# Sourced by scripts/windows.

windows_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

make_windows_packages() {
    local build="$1" version stage
    version=$(windows_version "$build")
    stage="$build/stage/Quorvane"
    rm -rf "$build/stage"
    cmake --install "$build" --prefix "$stage" >/dev/null
    x86_64-w64-mingw32-strip "$stage/quorvane.exe"

    # The uninstaller removes exactly what was installed: every file, then every folder, deepest first.
    local files="$build/stage/uninstall-files.nsh"
    (
        cd "$stage"
        find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
        find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
    ) >"$files"
    local size_kb
    size_kb=$(du -sk "$stage" | cut -f1)
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DSIZE_KB="$size_kb" \
        -DICON="$PWD/resources/windows/quorvane.ico" -DOUTFILE="$build/quorvane-$version-setup.exe" \
        resources/windows/installer.nsi

    # Same contents, same zip: fixed times, no extra attributes, a sorted list.
    local zip="$build/quorvane-$version-windows-x64.zip"
    rm -f "$zip"
    find "$build/stage/Quorvane" -exec touch -h -d @"$(git log -1 --format=%ct 2>/dev/null || echo 0)" {} +
    (cd "$build/stage" && find Quorvane | sort | zip -q -X -9 "$zip" -@)
    echo "Windows installer: $build/quorvane-$version-setup.exe"
    echo "Windows zip:       $zip"
}
