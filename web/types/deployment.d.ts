// The deployment configuration file, resolved by the build (see `sharedConfig` in vite.config.ts).
// Its shape is declared where the page reads it: web/shell/deployment.ts.
declare module '@deployment' {
  const config: unknown;
  export default config;
}
