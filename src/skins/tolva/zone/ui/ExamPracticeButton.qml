// The picture button in its own look, unless the screen that holds it gives it another background.
PictureButton {
    id: control

    background: ExamPracticeButtonSkin {
        host: control
    }
}
