"""The Python tests run real widgets in a real X server (Xvfb) of their own, under one
QApplication, as a PyQt6 program runs them."""

import os
import sys

import pytest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import start_x_server  # noqa: E402


@pytest.fixture(scope="session")
def app():
    server, display = start_x_server()
    os.environ.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
    from PyQt6.QtWidgets import QApplication
    application = QApplication([])
    yield application
    application.closeAllWindows()
    server.terminate()
    server.wait()


@pytest.fixture
def window(app):
    """A shown, active top-level widget; deleted after the test with whatever it holds."""
    from PyQt6.QtTest import QTest
    from PyQt6.QtWidgets import QWidget
    w = QWidget()
    w.resize(400, 300)
    w.show()
    w.activateWindow()
    assert QTest.qWaitForWindowActive(w)
    yield w
    w.close()
    w.deleteLater()
    app.processEvents()
