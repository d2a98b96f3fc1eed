"""The page's launchers by the name of their browser engine (program_test.py --engine): every
engine a phone's browser runs on. An iPhone's browsers are all WebKit, whatever their names."""

from .browser import Browser
from .firefox import Firefox
from .webkit import WebKit

ENGINES = {"chromium": Browser, "webkit": WebKit, "firefox": Firefox}
