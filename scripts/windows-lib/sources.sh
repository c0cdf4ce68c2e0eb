# SPDX-License-Identifier: MIT
# Debian source packages, fetched through apt with a private source list and state of our own,
# so the machine's apt configuration stays as it is; every download stays in the cache, and a
# second run asks no registry at all. Sourced by scripts/windows.

# The deb-src entries of the Debian archives this machine already uses (its deb entries, read
# from the machine's own apt configuration, turned into deb-src).
write_source_list() {
    local list="$1"
    : >"$list"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # deb822 stanzas signed by Debian's archive key: the same stanza, as deb-src.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /debian-archive-keyring/ && /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
            "$file" >>"$list.sources.tmp"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        grep -E '^deb[[:space:]]' "$file" | grep -E 'debian' | sed -E 's/^deb[[:space:]]/deb-src /' >>"$list" || true
    done
    if [ -s "$list.sources.tmp" ]; then
        mv "$list.sources.tmp" "${list%.list}.sources"
    else
        rm -f "$list.sources.tmp"
    fi
}

# apt-get with its source list, lists and package cache in $1, nothing of the machine's.
private_apt() {
    local state="$1"
    shift
    apt-get -q \
        -o Dir::Etc::SourceList="$state/none.list" \
        -o Dir::Etc::SourceParts="$state/sources.list.d" \
        -o Dir::State::Lists="$state/lists" \
        -o Dir::Cache="$state/cache" \
        -o Debug::NoLocking=true \
        "$@"
}

# Unpacks Debian's source package $1 (with Debian's patches) into $2/<package>, fetching it
# into $2/downloads first unless it is there already. Prints the unpacked folder.
debian_source() {
    local package="$1" cache="$2"
    local downloads="$cache/downloads/$package" state="$cache/apt"
    if ! ls "$downloads"/*.dsc >/dev/null 2>&1; then
        mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/sources.list.d" "$downloads.partial"
        : >"$state/none.list"
        write_source_list "$state/sources.list.d/debian-src.list"
        [ -s "$state/sources.list.d/debian-src.list" ] || [ -s "$state/sources.list.d/debian-src.sources" ] || {
            echo "scripts/windows: no Debian archive in this machine's apt sources to fetch $package from" >&2
            return 1
        }
        private_apt "$state" update >&2
        (cd "$downloads.partial" && private_apt "$state" source --download-only "$package" >&2)
        rm -rf "$downloads"
        mv "$downloads.partial" "$downloads"
    fi
    local dsc
    dsc=$(ls "$downloads"/*.dsc | head -n 1)
    local unpacked="$cache/source/$package"
    if [ ! -f "$unpacked/.unpacked-$(basename "$dsc")" ]; then
        rm -rf "$unpacked"
        mkdir -p "$cache/source"
        dpkg-source --no-check -x "$dsc" "$unpacked" >&2
        touch "$unpacked/.unpacked-$(basename "$dsc")"
    fi
    echo "$unpacked"
}
