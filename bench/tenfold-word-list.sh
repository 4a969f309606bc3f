# Sourced by the benchmark scripts (from the repository root): builds the
# tenfold copy of a word list unless it is there and newer than the list.
#
#   build_tenfold_word_list SOURCE TARGET
build_tenfold_word_list() {
    mkdir -p "$(dirname "$2")"
    if [ ! -s "$2" ] || [ "$2" -ot "$1" ]; then
        echo "Building the tenfold word list in $2"
        : > "$2.part"
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            cat "$1" >> "$2.part"
        done
        mv "$2.part" "$2"
    fi
}
