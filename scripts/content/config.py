"""The configuration asset: settings that belong to no scene. A user file
($XDG_CONFIG_HOME/ravelbrook/config.json) may override any of them."""
from kit import write

SETTINGS = {
    "productName": "Ravelbrook",
    "packageId": "com.ravelbrook.game",
    # The store's web host and the maker's developer identifier: the main
    # menu's "more games" button opens https://HOST/store/apps/dev?id=ID&hl=en.
    "storeHost": "play.google.com",
    "developerId": "Ravelbrook Games",
}


def build():
    write("", "config", SETTINGS)


if __name__ == "__main__":
    build()
