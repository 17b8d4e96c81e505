# The Debian packages the project needs, and the function that installs those that are missing.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libglm-dev libtinygltf-dev libstb-dev libpng-dev libfreetype-dev libvorbis-dev
    libcurl4-openssl-dev ca-certificates nlohmann-json3-dev libpugixml-dev libsqlite3-dev libfmt-dev
    libmicrohttpd-dev
)

FONT_PACKAGES=(
    fonts-dosis fonts-wqy-microhei
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool x11-apps imagemagick
)

ART_PACKAGES=(
    python3 python3-numpy python3-pil

    librsvg2-bin pngquant fonts-cherrybomb

    fluidsynth fluid-soundfont-gm vorbis-tools
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
