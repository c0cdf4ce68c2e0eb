/* A sample skin for Quorvane: a Qt style sheet. To try it, copy this file to x/o.cjs in the
   program's folder and start the program again. */

QPushButton {
    color: #0b4f6c;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #fdfdfd, stop: 1 #e4eef2);
    border: 1px solid #8fb3c2;
    border-radius: 4px;
}

QPushButton:hover {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #d3e6ee);
    border-color: #138d90;
}

QPushButton:pressed {
    background-color: #c4dde7;
}

QGroupBox {
    color: #0b4f6c;
}

QProgressBar {
    border: 1px solid #8fb3c2;
    border-radius: 4px;
    text-align: center;
}

QProgressBar::chunk {
    background-color: #f2991d;
}
