/*
 * Adds the services and the sky, builds the login screen on a new canvas, and links the sky to it
 * through m_Sky.
 */
#include "content/login/LoginScene.h"

#include "content/login/LoginScreen.h"
#include "content/shell/PersistentServices.h"
#include "content/shell/ShellStage.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/login/Main_Login_Screen.h"

void BuildSignInScene(Scene& scene) {
  AddPersistentServices(scene);
  SpriteRenderer& sky = ShellStage::AddSky(scene);
  BuildLoginScreen(ShellStage::AddCanvas(scene, "LoginScreen")).m_Sky = &sky;
}
