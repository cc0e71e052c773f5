# The game's seven languages: their folder names in the order of the device's language value, and their texts.
import importlib

# language value 0..6 -> folder name under Localization/
LANGUAGES = ["EN", "ZH", "FR", "IT", "DE", "ES", "RU"]


def texts(code):
    """The module of one language: TEXTS (text id -> words), PICTURES (words drawn into pictures),
    HELP (the help page's title, rules and keys as HTML) and, where it differs, FONTS."""
    return importlib.import_module(f"lang.{code.lower()}")
