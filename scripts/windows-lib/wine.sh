# SPDX-License-Identifier: MIT
# Wine for the Windows leg: a fresh prefix of the build's own (Windows 10, Arial shown as
# Liberation Sans as on the Linux side), a display server of its own, and one Wine server kept
# up for the whole run; all of them end with the script. Sourced by scripts/windows.

# The main window's class, as Qt's painting log names it.
QUORVANE_MAIN_WINDOW_CLASS=MainWindow

# Windows' text for a Windows path in the prefix: the Linux path of a folder the prefix names.
wine_folder() {
    winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r"')" 2>/dev/null
}

start_wine_session() {
    local build="$1"
    export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEARCH=win64
    # Tests and the program inside Wine see no Linux desktop: no file associations, no menus.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d"
    rm -rf "$WINEPREFIX"
    local display=90
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    wine_xvfb=$!
    export DISPLAY=":$display"
    trap stop_wine_session EXIT
    mkdir -p "$WINEPREFIX"
    wineserver -p # one server for the whole run, kept up between its programs
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
}

# What the tests under Wine need from the Linux side: the test authorities (openssl does not run
# under Wine) and the TLS front of their loopback servers (Qt's Schannel cannot serve under Wine).
start_test_services() {
    local build="$1"
    rm -rf "$build/test-ca"
    tests/windows/make-test-ca "$build/test-ca"
    QUORVANE_TEST_CA=$(winepath -w "$build/test-ca")
    export QUORVANE_TEST_CA
    rm -f "$build/tls-front.port"
    tests/windows/tls-front "$build/test-ca" "$build/tls-front.port" &
    wine_tls_front=$!
    local waited=0
    while [ ! -s "$build/tls-front.port" ] && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
    QUORVANE_TLS_FRONT=$(cat "$build/tls-front.port")
    export QUORVANE_TLS_FRONT
}

stop_wine_session() {
    wineserver -k 2>/dev/null || true
    [ -z "${wine_tls_front:-}" ] || kill "$wine_tls_front" 2>/dev/null || true
    [ -z "${wine_xvfb:-}" ] || kill "$wine_xvfb" 2>/dev/null || true
}

# The installer, as a user runs it without questions: installed (/S), started, closed, removed;
# the user's settings and send journal stay.
test_windows_installer() {
    local build="$1" version
    version=$(windows_version "$build")
    local settings='HKCU\Software\VB and VBA Program Settings\Veldmark\Quorvane'
    local uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane'
    local failures=0
    check() {
        if eval "$2"; then echo "PASS   : installer: $1"; else echo "FAIL!  : installer: $1"; failures=$((failures + 1)); fi
    }
    wine "$build/quorvane-$version-setup.exe" /S
    local programs start_menu data
    programs=$(wine_folder '%LOCALAPPDATA%\Programs\Quorvane')
    start_menu=$(wine_folder '%APPDATA%\Microsoft\Windows\Start Menu\Programs')
    data=$(wine_folder '%APPDATA%\Veldmark\Quorvane')
    check "the program is in the user's programs folder" '[ -f "$programs/quorvane.exe" ] && [ -f "$programs/curl.exe" ]'
    check "the Start menu has its entry" '[ -f "$start_menu/Quorvane.lnk" ]'
    check "the list of programs has its uninstaller" \
        'wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q "uninstall.exe"'

    # Started as from the Start menu, with a list and a journal of the user's own; closed as the
    # user closes it. It must still run after a few seconds and end cleanly when asked to.
    wine reg add "$settings" /v 'Phone Numbers' /d '+15005550006;+15005550001' /f >/dev/null 2>&1
    mkdir -p "$data"
    echo 'a journal of an earlier send' >"$data/kept-by-the-user.txt"
    (cd "$programs" && exec wine quorvane.exe) &
    local program=$!
    sleep 8
    check "the installed program starts and keeps running" 'kill -0 $program 2>/dev/null'
    wine taskkill /im quorvane.exe >/dev/null 2>&1 || true
    local waited=0
    while kill -0 $program 2>/dev/null && [ $waited -lt 30 ]; do sleep 1; waited=$((waited + 1)); done
    check "the program ends when it is closed" '! kill -0 $program 2>/dev/null'
    kill $program 2>/dev/null || true

    # The uninstaller copies itself away and removes the folder in the background: wait for it.
    wine "$programs/uninstall.exe" /S
    waited=0
    while [ -e "$programs" ] && [ $waited -lt 30 ]; do sleep 1; waited=$((waited + 1)); done
    check "uninstalling removes the program's folder" '[ ! -e "$programs" ]'
    check "uninstalling removes the Start menu entry" '[ ! -e "$start_menu/Quorvane.lnk" ]'
    check "uninstalling removes it from the list of programs" '! wine reg query "$uninstall_key" >/dev/null 2>&1'
    check "the user's settings stay" \
        'wine reg query "$settings" /v "Phone Numbers" 2>/dev/null | grep -q "+15005550006;+15005550001"'
    check "the user's send journal stays" '[ -f "$data/kept-by-the-user.txt" ]'
    [ $failures -eq 0 ]
}

# The installer's and the zip's size, and the installed program's start-up under Wine: from the
# start of its process to the first paint of its main window on the display (Qt's own painting
# log, as the Linux benchmark reads it), with an empty list and with 100,000 stored numbers.
bench_windows() {
    local build="$1" version
    version=$(windows_version "$build")
    local setup="$build/quorvane-$version-setup.exe" zip="$build/quorvane-$version-windows-x64.zip"
    wine "$setup" /S
    local programs
    programs=$(wine_folder '%LOCALAPPDATA%\Programs\Quorvane')
    megabytes() { awk -v bytes="$1" 'BEGIN { printf "%.1f MB", bytes / 1000000 }'; }
    echo "installer:                               $(megabytes "$(stat -c %s "$setup")")"
    echo "portable zip:                            $(megabytes "$(stat -c %s "$zip")")"
    echo "installed:                               $(megabytes "$(du -sb "$programs" | cut -f1)")"

    local key='HKCU\Software\VB and VBA Program Settings\Veldmark\Quorvane' large="$build/bench-numbers.reg"
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n"Phone Numbers"="' \
            'HKEY_CURRENT_USER\Software\VB and VBA Program Settings\Veldmark\Quorvane'
        seq -f '+1555%07g' 0 99999 | paste -sd ';' | tr -d '\n'
        printf '"\r\n'
    } >"$large"
    local rounds=7 empty=() full=()
    store_list() {
        if [ "$1" = large ]; then
            wine regedit /S "$(winepath -w "$large")" >/dev/null 2>&1
        else
            wine reg delete "$key" /v 'Phone Numbers' /f >/dev/null 2>&1 || true
        fi
    }
    for round in $(seq 0 $rounds); do
        store_list empty
        empty+=("$(first_paint_ms "$programs")")
        store_list large
        full+=("$(first_paint_ms "$programs")")
    done
    # The first round warms Wine's and the system's caches: it is not counted.
    local empty_median full_median
    empty_median=$(printf '%s\n' "${empty[@]:1}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    full_median=$(printf '%s\n' "${full[@]:1}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "starts each (median of):                 $rounds, windows platform on Xvfb"
    echo "process start to first paint, empty:     $empty_median ms"
    echo "process start to first paint, 100,000:   $full_median ms ($(awk -v a="$full_median" -v b="$empty_median" \
        'BEGIN { printf "%.2f", a / b }') x the empty list)"
    wine "$programs/uninstall.exe" /S
}

# One start of the installed program: milliseconds from its start to the first paint of its main
# window; then it is closed as its window's close button closes it.
first_paint_ms() {
    local programs="$1" start line painted=""
    start=$(date +%s%N)
    exec {log}< <(cd "$programs" && WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_MESSAGE_PATTERN='%{message}' \
        WINEQT_LOGGING_RULES='qt.widgets.painting.info=true' exec wine quorvane.exe 2>&1)
    while IFS= read -r -t 60 line <&"$log"; do
        case "$line" in *"Flushing "*" of $QUORVANE_MAIN_WINDOW_CLASS("*)
            painted=$(date +%s%N)
            break
            ;;
        esac
    done
    wine taskkill /im quorvane.exe >/dev/null 2>&1 || true
    cat <&"$log" >/dev/null # until it has ended
    exec {log}<&-
    [ -n "$painted" ] || {
        echo "the main window was never painted" >&2
        return 1
    }
    echo "$(( (painted - start) / 100000 ))" | sed 's/\(.\)$/.\1/'
}
