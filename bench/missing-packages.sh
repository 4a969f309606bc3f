# Sourced by the benchmark scripts (from the repository root): installs the
# Debian packages a benchmark needs that are not installed yet, with sudo
# when not root.
#
#   install_missing_packages PACKAGE...
install_missing_packages() {
    missing=""
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    if [ -n "$missing" ]; then
        as_root=""
        [ "$(id -u)" -eq 0 ] || as_root="sudo"
        echo "Installing:$missing"
        $as_root apt-get update
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends $missing
    fi
}
