# SPDX-License-Identifier: MIT
# Qt for Windows: a prefix or a .tar.xz of one given in QUORVANE_WINDOWS_QT, or else built once
# on this machine from Debian's qt6-base source (the version of Debian's own Qt, whose moc, rcc,
# uic and lrelease the cross build uses) into the cache. Sourced by scripts/windows.

# Prints the prefix of the Qt to use, unpacking or building it first when needed.
windows_qt_prefix() {
    local cache="$1" given="${QUORVANE_WINDOWS_QT:-}"
    if [ -n "$given" ]; then
        if [ -d "$given" ]; then
            [ -f "$given/lib/cmake/Qt6/qt.toolchain.cmake" ] || {
                echo "scripts/windows: $given is no Qt for Windows (no lib/cmake/Qt6/qt.toolchain.cmake)" >&2
                return 1
            }
            echo "$given"
            return 0
        fi
        [ -f "$given" ] || {
            echo "scripts/windows: QUORVANE_WINDOWS_QT=$given is neither a folder nor a file" >&2
            return 1
        }
        # Unpacked once per tarball: the folder is named for its contents.
        local sum unpacked
        sum=$(sha256sum "$given" | cut -c1-16)
        unpacked="$cache/qt-$sum"
        if [ ! -f "$unpacked/.complete" ]; then
            echo "Unpacking $given" >&2
            rm -rf "$unpacked" "$unpacked.partial"
            mkdir -p "$unpacked.partial"
            tar -xJf "$given" -C "$unpacked.partial"
            mv "$unpacked.partial" "$unpacked"
            touch "$unpacked/.complete"
        fi
        local toolchain
        toolchain=$(find "$unpacked" -maxdepth 5 -path '*/lib/cmake/Qt6/qt.toolchain.cmake' | head -n 1)
        [ -n "$toolchain" ] || {
            echo "scripts/windows: $given holds no Qt for Windows" >&2
            return 1
        }
        dirname "$(dirname "$(dirname "$(dirname "$toolchain")")")"
        return 0
    fi
    local prefix="$cache/qt6-mingw64-built"
    [ -f "$prefix/.complete" ] || build_windows_qt "$cache" "$prefix" >&2
    echo "$prefix"
}

# Qt's Core, Gui, Widgets, Network (Schannel) and Test, the windows and offscreen platforms, as
# the program and its tests need them: about 16 minutes on two cores, once.
build_windows_qt() {
    local cache="$1" prefix="$2"
    local source
    source=$(debian_source qt6-base "$cache")
    local build="$cache/work/qt6-base"
    rm -rf "$build" "$prefix"
    mkdir -p "$build"
    echo "Building Qt for Windows from Debian's qt6-base source (about 16 minutes on two cores, once)"
    # Three settings Qt 6.4.2 needs with mingw: no OpenGL (configure stops otherwise), no
    # DirectWrite 3 (compiled only with Direct2D, the windows plugin would not link), no tablet
    # events (the wintab headers are not in Debian's source).
    cmake -G Ninja -S "$source" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$QUORVANE_TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_opengl_desktop=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_openssl=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_androiddeployqt=OFF \
        -DFEATURE_testlib=ON -DFEATURE_network=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON >/dev/null
    nice cmake --build "$build" -j2
    cmake --install "$build" >/dev/null
    touch "$prefix/.complete"
    rm -rf "$build"
}
