# SPDX-License-Identifier: MIT
# curl for Windows from Debian's curl source (with Debian's patches): one static curl.exe on
# Schannel, so it trusts the system's certificate store as every Windows program does, and on
# Windows' own threads, so it needs no library beside it. Only
# the protocols the program speaks. Sourced by scripts/windows.

build_windows_curl() {
    local cache="$1" prefix="$2"
    [ -x "$prefix/bin/curl.exe" ] && return 0
    local source
    source=$(debian_source curl "$cache")
    local build="$cache/work/curl"
    rm -rf "$build" "$prefix"
    mkdir -p "$build"
    cp -a "$source/." "$build/"
    echo "Building curl for Windows (a few minutes, once)"
    (
        cd "$build"
        # Debian's patches change configure.ac; Debian regenerates the build files too.
        autoreconf -fi >/dev/null 2>&1
        ./configure -q --host=x86_64-w64-mingw32 --build="$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)" \
            --prefix="$prefix" CC=x86_64-w64-mingw32-gcc-win32 \
            --disable-shared --enable-static --disable-pthreads --with-schannel --without-ca-bundle --without-ca-path \
            --without-zlib --without-brotli --without-zstd --without-libpsl --without-libidn2 \
            --without-nghttp2 --without-libssh2 --without-librtmp --disable-ldap --disable-ldaps \
            --disable-rtsp --disable-dict --disable-telnet --disable-tftp --disable-pop3 --disable-imap \
            --disable-smb --disable-smtp --disable-gopher --disable-mqtt --disable-ftp --disable-file \
            --disable-manual >/dev/null
        nice make -s -j2 >/dev/null
        make -s install >/dev/null
    )
    x86_64-w64-mingw32-strip "$prefix/bin/curl.exe"
    rm -rf "$build"
}
